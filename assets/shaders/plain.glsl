vec4 Surface() {
    // The bias picks the larger of the two nearest mipmaps: sharp, for the price of one bilinear sample.
    return texture(_MainTex, uv, -0.5);
}
