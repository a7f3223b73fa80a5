vec4 Surface() {
    return vec4(1.0);
}
