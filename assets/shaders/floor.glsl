// Shows an upright tiled sprite, whose pivot is on its top edge, as a level floor that runs from that edge toward the
// viewer. The picture is the floor seen from above. Its lines meet at a vanishing point that moves with the camera.

uniform vec4 eye;          // the camera as a texture coordinate; the size of a tile in world units
uniform vec4 _FloorTiling; // repeats per tile, across and along; zero picks the default

const float DefaultRepeats = 2.0;
const float HorizonHeight = 3.2;
const float ViewerDistance = 8.5;

vec4 Surface() {
    float below = max((1.0 - uv.y) * eye.w, 0.0);
    // The distance from the viewer, as a fraction of the top edge's.
    float nearness = HorizonHeight / (HorizonHeight + below);
    vec2 onFloor = vec2(mix(eye.x, uv.x, nearness), (nearness - 1.0) * ViewerDistance / eye.w);
    vec2 repeats = mix(vec2(DefaultRepeats), _FloorTiling.xy, notEqual(_FloorTiling.xy, vec2(0.0)));
    // The mipmap is chosen for the foreshortened axis; without a bias the other one would be smeared.
    vec4 surface = texture(_MainTex, onFloor * repeats, -1.5);

    // A soft shadow in the corner, and a thin dark joint.
    float light = 1.0 - 0.2 / (1.0 + below * below * 45.0) - 0.22 * max(1.0 - below * 45.0, 0.0);
    return vec4(surface.rgb * light, surface.a);
}
