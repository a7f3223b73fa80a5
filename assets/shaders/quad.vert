layout(location = 0) in vec2 vertexPixel;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;

uniform vec2 targetSize;

out vec2 pixel;
out vec2 uv;
out mediump vec4 tint;

void main() {
    pixel = vertexPixel;
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = vec4(vertexPixel * 2.0 / targetSize - 1.0, 0.0, 1.0);
}
