#version 150 compatibility
in vec2 texCoord;
uniform sampler2D textureUnit0;
out vec4 fragColor;
void main() {
  vec4 texel = texture(textureUnit0, texCoord);
  fragColor = vec4(mix(vec3(0.25, 0.35, 0.6), texel.rgb, texel.a), 0.35);
}
