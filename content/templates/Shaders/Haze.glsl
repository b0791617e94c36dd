// Heat haze: the picture wavers as if seen through rising air.
uniform sampler2D picture;
uniform float time, _DistortTimeFactor, _DistortStrength, _XDensity, _YDensity;
in vec2 uv;
out vec4 result;

void main() {
    vec2 phase = uv * vec2(_XDensity, _YDensity) * 40.0 - time * _DistortTimeFactor * 30.0;
    vec2 waver = vec2(sin(phase.y + sin(phase.x * 0.7)), sin(phase.x + sin(phase.y * 1.3)));
    result = texture(picture, uv + waver * _DistortStrength * 0.5);
}
