#pragma once

#include "engine/base/screen.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/spatial_grid.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace velmora::engine {

class DrawList;
struct Affine;

/// Something flat in the world that cameras draw. There is no depth test: what lies in front is decided by the sorting
/// layer, then by the order, and then the younger renderer wins.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    const std::string& SortingLayerName() const { return _sortingLayer.Name(); }
    /// Throws for an unknown name.
    void SetSortingLayerName(std::string_view name) { ChangeLook(_sortingLayer, SortingLayer::Named(name)); }
    int32_t SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int32_t order) { ChangeLook(_sortingOrder, order); }

    /// The world box around what it draws, as of now, whether or not it is active.
    engine::Bounds Bounds() const;

    void Describe(Fields& f) override;

protected:
    /// What it draws, in its object's space.
    virtual Rect LocalRect() const = 0;
    /// `eye` is where the camera is, in the same space.
    virtual void Draw(DrawList& list, const Affine& toPixels, Vector2 eye) const = 0;

    template <class T>
    static void ChangeLook(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        MarkPictureChanged();
    }
    /// For a field that `LocalRect` depends on.
    template <class T>
    void ChangeShape(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        Reindex();
    }
    void Reindex();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { Reindex(); }

    /// How it takes part in masking: as a mask, or as something tested against the masks.
    enum class MaskRole { None, Mask, InsideMasks, OutsideMasks };
    virtual MaskRole Role() const { return MaskRole::None; }

private:
    friend class SpriteStage;

    SortingLayer _sortingLayer;
    int32_t _sortingOrder = 0;
    uint64_t _age;
    SpatialGrid::Entry _entry{this};
    /// Its place in the stage's list of renderers that have to be indexed anew, or -1.
    int _movedIndex = -1;
};

} // namespace velmora::engine
