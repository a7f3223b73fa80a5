#include "engine/image/codecs.h"
#include "engine/render/sprite.h"
#include "engine/runtime.h"
#include "engine/scene/templates.h"
#include "engine/serial/assets.h"
#include "engine/tween/animation_clip.h"
#include "support/canvas_test.h"

#include <set>

namespace velmora {
namespace {

using engine::Json;

class EveryAssetTest : public CanvasTest {
protected:
    EveryAssetTest() {
        // The fixture also mounts the tests' own assets, of which some are broken on purpose.
        StopRuntime();
        {
            const engine::Runtime bare{engine::Platform()};
            _shipped = engine::AssetFileNames("");
        }
        StartRuntime();
    }

    /// Runs the check on the key of each shipped file with that ending, and reports every key for which it fails.
    void ForEach(std::string_view ending, const std::function<void(const std::string& key)>& check) {
        int count = 0;
        for (const std::string& name : _shipped) {
            if (!name.ends_with(ending))
                continue;
            SCOPED_TRACE(name);
            ++count;
            EXPECT_NO_THROW(check(name.substr(0, name.size() - ending.size())));
        }
        EXPECT_GT(count, 0);
    }

private:
    std::vector<std::string> _shipped;
};

void CollectUsedKeys(const Json& json, std::set<std::string>& keys) {
    if (json.IsArray())
        for (const Json& item : json.Items())
            CollectUsedKeys(item, keys);
    if (json.IsObject())
        for (const auto& [key, value] : json.Members()) {
            if (key == "use" && value.IsText())
                keys.insert(value.AsText());
            CollectUsedKeys(value, keys);
        }
}

TEST_F(EveryAssetTest, PictureDecodesAndLoadsAsASprite) {
    ForEach(".png", [](const std::string& key) {
        const engine::Picture picture = engine::DecodePicture(engine::AssetFile(key + ".png"));
        EXPECT_EQ(engine::Sprite::Load(key)->Rect().Width, picture.Width());
    });
}

TEST_F(EveryAssetTest, DocumentResolvesAndTemplateInstantiates) {
    std::set<std::string> used;
    ForEach(".json", [&](const std::string& key) {
        const auto bytes = engine::AssetFile(key + ".json");
        CollectUsedKeys(Json::Parse(std::string(bytes.begin(), bytes.end())), used);
    });

    engine::SceneObject& canvas = Spawn(R"({"name": "Canvas", "rect": {}, "components": {"Canvas": {}}})");
    engine::SceneObject& dormant = Spawn(R"({"name": "Dormant", "active": false})");
    ForEach(".json", [&](const std::string& key) {
        const Json document = engine::AuthoredDocument(key);
        // What others are built from may be incomplete by itself, and is checked as part of them.
        if (!document.IsObject() || used.contains(key))
            return;
        if (document.Find("curves")) {
            engine::AnimationClip::Load(key);
        } else if (const Json* objects = document.Find("objects")) {
            // As one dormant object, so that no scene needs another one or a server. The visit tests run them.
            engine::MountAssetFile(key + "_as_template.json", R"({"children": )" + objects->Write() + "}");
            engine::LoadTemplate(key + "_as_template").Clone(&dormant.Transform());
        } else if (key.starts_with("views/")) {
            engine::SceneObject& view = engine::LoadTemplate(key).Clone(&canvas.Transform());
            view.SetActive(true);
            Step(2);
            Draw();
            view.DestroyImmediate();
        } else if (document.Find("components") || document.Find("children")) {
            engine::LoadTemplate(key).Clone(&dormant.Transform());
        }
    });
}

} // namespace
} // namespace velmora
