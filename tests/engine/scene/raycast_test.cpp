/*
 * Casts rays from a distant eye at flat boxes and checks which colliders are hit, where and in
 * what order. Box puts the colliders into the scene, Toward aims a ray at a point of the plane z =
 * 0, and Hits reduces a RaycastAll to a list of names. Signed plane distances are checked without
 * a scene.
 */
#include "engine/scene/raycast.h"

#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class RaycastTest : public EngineTest {
protected:
    /// A flat box under a scale of zero in z, as the room's are.
    BoxCollider& Box(std::string name, Vector3 position = {}, Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create(std::move(name), parent);
        object.Transform().SetLocalPosition(position);
        object.Transform().SetLocalScale({1, 1, 0});
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize({2, 1, 0});
        return box;
    }

    /// From a distant camera that stands to one side.
    static Ray Toward(Vector2 point) {
        const Vector3 eye{3, 2, -60};
        return {eye, glm::normalize(Vector3(point, 0) - eye)};
    }

    static std::vector<std::string> Hits(Vector2 point, size_t room = 10, LayerMask layers = LayerMask::Everything()) {
        std::vector<RaycastHit> hits(room);
        // RaycastAll returns how many hits it wrote, and the resize drops the unused rest; a small
        // room caps the list.
        hits.resize(RaycastAll(Toward(point), hits, 100, layers));
        std::vector<std::string> names;
        names.reserve(hits.size());
        for (const RaycastHit& hit : hits)
            names.push_back(hit.Collider->Owner().Name());
        return names;
    }
};

TEST_F(RaycastTest, AFlatBoxIsHitWhereItsTransformPutsIt) {
    BoxCollider& box = Box("Box", {5, 0, 0});
    // The offset puts the box at x 5 to 7. Without it the ray at 4.9 would hit and the one at 6.9
    // would miss.
    box.SetCenter({1, 0, 0});
    const auto hit = Raycast(Toward({6.9f, 0.4f}), 100, LayerMask::Everything());
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(hit->Point, Vector3(6.9f, 0.4f, 0)), 1e-4);
    EXPECT_THAT(Hits({4.9f, 0}), IsEmpty());

    box.Transform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_THAT(Hits({6.3f, 1.3f}), ElementsAre("Box"));
    EXPECT_THAT(Hits({6.6f, -0.2f}), IsEmpty()) << "inside the upright bounds, outside the turned box";

    box.Owner().SetActive(false);
    box.Transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_LT(glm::distance(box.Bounds().Max(), Vector3(5.5f, 2, 0)), 1e-5);
}

TEST_F(RaycastTest, SkipsWhatIsInactiveDestroyedMaskedBehindOrTooFar) {
    Box("Inactive").Owner().SetActive(false);
    Box("Destroyed").Owner().DestroyImmediate();
    Box("Masked").Owner().SetLayer(UILayer);
    Box("Behind", {3, 2, -61});
    // The ray through the origin does pass through this box, but about 110 units from the eye,
    // beyond the reach of 100.
    Box("Far", {-2.5f, -1.6f, 50});
    SceneObject& again = Box("Again").Owner();
    again.SetActive(false);
    again.SetActive(true);
    EXPECT_THAT(Hits({}, 10, {1u << DefaultLayer}), ElementsAre("Again"));
}

TEST_F(RaycastTest, OrdersByDistanceThenContainersBeforeTheirItems) {
    BoxCollider& item = Box("Item", {0.3f, 0.1f, 0});
    BoxCollider& shelf = Box("Shelf");
    item.Transform().SetParent(&shelf.Transform());
    Box("Neighbour", {-0.2f, 0, 0});
    // All three boxes are equally far along the ray. The single cast answers with the item,
    // although RaycastAll lists it last of the three.
    EXPECT_EQ(Raycast(Toward({}), 100, LayerMask::Everything())->Collider, &item);

    Box("Nearer", {0, 0, -1});
    EXPECT_THAT(Hits({}), ElementsAre("Nearer", "Shelf", "Neighbour", "Item"));
    EXPECT_THAT(Hits({}, 2), ElementsAre("Nearer", "Shelf"));
}

TEST(Plane, AnswersASignedDistance) {
    // This is the plane z = 2. The normal's length of 3 must not scale the answer: from z -8 the
    // distance is 10, and from z 5, already past the plane, it is -3.
    const Plane plane = Plane::Through({7, 7, 2}, {0, 0, -3});
    EXPECT_EQ(plane.Raycast({{0, 0, -8}, {0, 0, 1}}), 10);
    EXPECT_EQ(plane.Raycast({{0, 0, 5}, {0, 0, 1}}), -3);
    EXPECT_EQ(plane.Raycast({{0, 0, 0}, {1, 0, 0}}), std::nullopt);
}

} // namespace
} // namespace velmora
