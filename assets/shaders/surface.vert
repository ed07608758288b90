// Everything in the world. Light is worked out for each vertex, because without a graphics card pixels are dear.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
layout(location = 4) in vec2 bones;
layout(location = 5) in float secondWeight;

uniform mat4 worldToClip;
uniform mat4 modelToWorld;
uniform mat3 normalToWorld;
uniform vec4 tint;
uniform vec3 eye;
uniform vec4 hazeSlope;
uniform vec3 toSun;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec3 fillLight;
uniform float detailPerMetre;
uniform mat4 worldToShadow;

out vec4 vColour;
out float vHaze;
out vec2 vUv;
out vec2 vDetailUv;
out vec3 vSunlit;
out vec3 vShadowPoint;
out vec3 vNormal;
out vec3 vHalfway;

#ifdef SKINNED
// Three rows of a matrix for each bone.
uniform vec4 boneRows[192];

mat3x4 bone(float index) {
    int row = 3 * int(index);
    return mat3x4(boneRows[row], boneRows[row + 1], boneRows[row + 2]);
}
#endif

void light(vec3 world, vec3 facing) {
    vec3 toEye = normalize(eye - world);
#ifdef TWO_SIDED
    facing = faceforward(facing, -toEye, facing);
#endif
    // Colours are as the screen shows them, where a quarter of the light looks about half as bright.
    float sunshine = sqrt(max(dot(facing, toSun), 0.0));
    vec3 sunlit = vColour.rgb * sunLight * sunshine;
    vec3 fill = fillLight * max(dot(facing, toEye) - 1.1 * sunshine, 0.0);
    vColour.rgb *= mix(groundLight, skyLight, 0.5 + 0.5 * facing.y) + fill;
#ifdef SHADOWED
    // Looking the shadow up a little off the surface keeps it from shading itself.
    const float liftMetres = 0.04;
    vSunlit = sunlit;
    vShadowPoint = (worldToShadow * vec4(world + facing * liftMetres, 1.0)).xyz;
#else
    vColour.rgb += sunlit;
#endif
#ifdef GLOSSY
    vNormal = facing;
    vHalfway = normalize(toEye + toSun);
#endif
}

void main() {
#ifdef SKINNED
    mat3x4 skin = bone(bones.x) * (1.0 - secondWeight) + bone(bones.y) * secondWeight;
    vec3 point = vec4(position, 1.0) * skin;
    vec3 facing = vec4(normal, 0.0) * skin;
#else
    vec3 point = position;
    vec3 facing = normal;
#endif
    vec4 world = modelToWorld * vec4(point, 1.0);
    vColour = colour * tint;
    vUv = uv;
    vDetailUv = world.xz * detailPerMetre;
#ifdef LIT
    light(world.xyz, normalize(normalToWorld * facing));
#endif
#ifdef SKY
    vHaze = 0.0;
    gl_Position = (worldToClip * vec4(world.xyz, 0.0)).xyww;
    gl_Position.z *= 0.99999;
#else
    vHaze = dot(hazeSlope, world);
    gl_Position = worldToClip * world;
#endif
}
