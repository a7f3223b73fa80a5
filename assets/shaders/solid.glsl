vec4 Surface() {
    return tint;
}
