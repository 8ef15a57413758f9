#version 150 compatibility
in vec2 texCoord;
uniform sampler2D textureUnit0;
uniform float intensity;
out vec4 fragColor;
void main() {
  vec4 texel = texture(textureUnit0, texCoord);
  fragColor = vec4(texel.rgb * intensity, texel.a);
}
