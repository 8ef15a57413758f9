#version 150 compatibility
in vec2 texCoord;
uniform sampler2D textureUnit0;
uniform float intensity;
out vec4 fragColor;
void main() { fragColor = vec4(texture(textureUnit0, texCoord).rgb * intensity, 1.0); }
