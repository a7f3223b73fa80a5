// The renderer defines the switches before this file, and appends one of the .glsl files, which defines Surface.
// All colours have premultiplied alpha. Uniform vectors whose names start with "_" come from the material.
precision highp float;

in vec2 pixel;
in vec2 uv;
in mediump vec4 tint;
out mediump vec4 color;

uniform mediump sampler2D _MainTex;

// Must be opaque wherever the texture is.
vec4 Surface();

#if MASKED
uniform mediump sampler2D masks;
uniform vec2 maskPlace; // from a pixel of the target to its pixel of the atlas
uniform vec2 maskTest;  // factor and addend: keeps the inside or the outside
#endif

#if ROUNDED
uniform vec4 clipBox; // centre, and half the length of the straight edges
uniform float clipRadius;
#endif

void main() {
    color = Surface();
#if TINTED
    color *= tint;
#endif
#if MASKED
    color *= texelFetch(masks, ivec2(pixel + maskPlace), 0).r * maskTest.x + maskTest.y;
#endif
#if ROUNDED
    color *= clamp(clipRadius + 0.5 - length(max(abs(pixel - clipBox.xy) - clipBox.zw, 0.0)), 0.0, 1.0);
#endif
#if ALPHA_TESTED
    // A steep ramp around 0.25 instead of a step leaves the edge smooth.
    color.a = clamp(color.a * 2.5 - 0.125, 0.0, 1.0);
#endif
#if WRITES_MASK
    color = color.aaaa;
#endif
}
