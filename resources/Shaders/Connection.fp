#version 150 compatibility
in vec4 fColor;
out vec4 fragColor;
void main() { fragColor = fColor; }
