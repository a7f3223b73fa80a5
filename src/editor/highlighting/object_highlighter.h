#pragma once

#include "engine/render/sprite_renderer.h"
#include "model/gallery_item_slot.h"

namespace velmora {

/// A frame around a box of the room. It is drawn a little larger than the size that it is given.
class IHighlighter : public virtual IActor {
public:
    virtual engine::Ref<IGalleryEditorSelectable> SelectableObject() const = 0;
    virtual void Show() = 0;
    /// At a world position, on the layer of intersections.
    virtual void Show(engine::Vector2 position, engine::Vector2 size) = 0;
    virtual void ShowLocal(engine::Vector3 localPosition, engine::Vector2 size) = 0;
    virtual void Hide() = 0;
    virtual void SetupSelectableObject(engine::Ref<IGalleryEditorSelectable> selectable) = 0;
    virtual void SetValid(bool isValid) = 0;
    virtual void SetSortingLayer(std::string_view sortingLayer) = 0;
    /// Answers the next free order.
    virtual int SetSortingOrder(int orderId) = 0;
};

class IObjectHighlighter : public virtual IHighlighter {};

/// Authored: "_highlighterImage", a sliced renderer with its pivot in the centre.
class HighlighterBase : public BaseActor, public virtual IHighlighter {
public:
    engine::Ref<IGalleryEditorSelectable> SelectableObject() const override { return _selectableObject; }
    void Show() override { SetActive(true); }
    void Show(engine::Vector2 position, engine::Vector2 size) override;
    void ShowLocal(engine::Vector3 localPosition, engine::Vector2 size) override;
    void Hide() override;
    void SetupSelectableObject(engine::Ref<IGalleryEditorSelectable> selectable) override;
    void SetValid(bool) override {}
    void SetSortingLayer(std::string_view sortingLayer) override;
    int SetSortingOrder(int orderId) override;

    void Describe(engine::Fields& f) override { f("_highlighterImage", _highlighterImage); }

protected:
    engine::Ref<engine::SpriteRenderer> _highlighterImage;

private:
    void ShowWithSize(engine::Vector2 size);

    engine::Ref<IGalleryEditorSelectable> _selectableObject;
};

/// Authored: "_validSprite", "_invalidSprite".
class ObjectHighlighter final : public HighlighterBase, public IObjectHighlighter {
public:
    void SetValid(bool isValid) override { _highlighterImage->SetSprite(isValid ? _validSprite : _invalidSprite); }

    void Describe(engine::Fields& f) override;

private:
    engine::SpritePtr _validSprite, _invalidSprite;
};

} // namespace velmora
