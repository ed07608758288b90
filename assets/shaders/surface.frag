// Textures come, and the colour goes, with alpha premultiplied.
in vec4 vColour;
in float vHaze;
in vec2 vUv;
in vec2 vDetailUv;
in vec3 vSunlit;
in vec3 vShadowPoint;
in vec3 vNormal;
in vec3 vHalfway;

uniform sampler2D picture;
uniform sampler2D detail;
uniform highp sampler2DShadow shadowMap;
uniform vec3 haze;
uniform vec3 highlight;
uniform vec2 heatRange;

out vec4 fragment;

#ifdef SHARPENED
// Stands in for anisotropic filtering, which keeps ground seen at a low angle from blurring.
#define SAMPLE(sampler, at) texture(sampler, at, -1.0)
#else
#define SAMPLE(sampler, at) texture(sampler, at)
#endif

void main() {
    vec4 colour = vColour;
#ifdef SHADOWED
    colour.rgb += vSunlit * texture(shadowMap, vShadowPoint);
#endif
#ifdef BLENDED
    colour.rgb *= colour.a;
#elif !defined(CUTOUT)
    colour.a = 1.0;
#endif
#ifdef TEXTURED
    vec4 texel = SAMPLE(picture, vUv);
#ifdef CUTOUT
    if (texel.a * colour.a < 0.5) discard;
    colour = vec4(colour.rgb * texel.rgb / texel.a, 1.0);
#else
    colour *= texel;
#endif
#endif
#ifdef DETAILED
    colour.rgb *= 2.0 * SAMPLE(detail, vDetailUv).rgb;
#endif
#ifdef GLOSSY
    colour.rgb += highlight * (colour.a * pow(max(dot(normalize(vNormal), vHalfway), 0.0), 32.0));
#endif
#ifdef INFRARED
    float brightness = dot(colour.rgb, vec3(0.3, 0.55, 0.15));
    colour.rgb = vec3(0.94, 0.98, 1.04) * (heatRange.x * colour.a + (heatRange.y - heatRange.x) * brightness);
#else
    const float thickestHaze = 0.6;
    colour.rgb = mix(colour.rgb, haze * colour.a, min(vHaze, thickestHaze));
#endif
    fragment = colour;
}
