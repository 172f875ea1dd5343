// One direction of a separable Gaussian blur; run twice (across, then down).
uniform sampler2D _MainTex;
uniform vec4 _Direction;  // one texel along the blur's direction
uniform float _Radius;    // in texels

#ifdef VERTEX
out vec2 v_Uv;
void main() {
    v_Uv = a_Uv;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
out vec4 fragColour;
void main() {
    // Thirteen linear taps cover the radius with the weights of a Gaussian of sigma = radius / 2.
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -6; i <= 6; ++i) {
        float offset = float(i) * _Radius / 6.0;
        float weight = exp(-float(i * i) / 18.0);
        sum += texture(_MainTex, v_Uv + _Direction.xy * offset) * weight;
        total += weight;
    }
    fragColour = sum / total;
}
#endif
