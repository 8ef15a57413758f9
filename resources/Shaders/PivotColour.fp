#version 150 compatibility
in vec4 fColour;
out vec4 fragColor;
void main() { fragColor = fColour; }
