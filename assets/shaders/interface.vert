layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 outline;
layout(location = 4) in vec4 borderColour;
layout(location = 5) in float shadowSpread;
layout(location = 6) in float shadowAlpha;

uniform vec2 screenSize;

out vec2 vUv;
out vec4 vColour;
flat out vec4 vOutline;
flat out vec4 vBorderColour;
flat out vec2 vShadow;

void main() {
    vUv = uv;
    vColour = colour;
    vOutline = outline;
    vBorderColour = borderColour;
    vShadow = vec2(shadowSpread, shadowAlpha);
    gl_Position = vec4(2.0 * position / screenSize - 1.0, 0.0, 1.0);
}
