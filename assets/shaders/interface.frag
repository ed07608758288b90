// Every colour here has its alpha premultiplied.
in vec2 vUv;
in vec4 vColour;
flat in vec4 vOutline;
flat in vec4 vBorderColour;
flat in vec2 vShadow;

uniform sampler2D picture;

out vec4 fragment;

#ifdef SHAPE
// In pixels, from a point measured from the shape's centre; negative inside.
float distanceOutside(vec2 point) {
    float radius = vOutline.z;
    vec2 past = abs(point) - vOutline.xy + radius;
    return length(max(past, 0.0)) + min(max(past.x, past.y), 0.0) - radius;
}

vec4 shape() {
    float outside = distanceOutside(vUv);
    float covered = clamp(0.5 - outside, 0.0, 1.0);
    vec4 border = vBorderColour * (covered - clamp(0.5 - outside - vOutline.w, 0.0, 1.0));
    vec4 colour = border + max(vColour, 0.0) * (covered - border.a * covered);
#ifdef SHADOW
    float spread = vShadow.x;
    float fade = clamp(0.7 - 0.7 * distanceOutside(vUv + vec2(0.0, 0.3 * spread)) / spread, 0.0, 1.0);
    colour.a += vShadow.y * fade * fade * (1.0 - covered);
#endif
    return colour;
}
#endif

void main() {
#if defined(SHAPE)
    fragment = shape();
#elif defined(GLYPH)
    fragment = vColour * texture(picture, vUv).r;
#elif defined(PICTURE)
    fragment = vColour * texture(picture, vUv);
#else
    fragment = vColour;
#endif
#ifdef GREY
    fragment.rgb = vec3(dot(fragment.rgb, vec3(0.3, 0.55, 0.15)));
#endif
}
