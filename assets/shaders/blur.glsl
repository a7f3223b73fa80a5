uniform vec2 blurStep; // one pixel, along the direction of this pass

// A Gaussian over nine pixels, read as five filtered samples.
vec4 Surface() {
    vec2 inner = blurStep * 1.3846154, outer = blurStep * 3.2307692;
    return texture(_MainTex, uv) * 0.2270270
        + (texture(_MainTex, uv - inner) + texture(_MainTex, uv + inner)) * 0.3162162
        + (texture(_MainTex, uv - outer) + texture(_MainTex, uv + outer)) * 0.0702703;
}
