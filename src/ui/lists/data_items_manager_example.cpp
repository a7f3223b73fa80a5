// A worked example of the grid, for developers: the template views/lists/grid_example.
#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "ui/lists/data_items_manager.h"
#include "ui/lists/go_pool.h"

#include <charconv>

namespace velmora {

/// Shows its data, which is a `std::string`.
class NumberItemUI final : public engine::Component, public IDataItemUI {
public:
    engine::SceneObject& SceneObject() const override { return Owner(); }
    // The cast wants exactly a std::string and throws std::bad_any_cast for any other type, a
    // character pointer included. The texts made below are therefore built as std::string before
    // they are wrapped.
    void SetData(const std::any& data) override { _text->SetText(std::any_cast<std::string>(data)); }
    void OnReturnToPool() override {}

    void Describe(engine::Fields& f) override { f("_text", _text); }

private:
    engine::Ref<engine::Text> _text;
};

VELMORA_COMPONENT(NumberItemUI);

// Buttons replace, extend or cut the grid's data or change its item pool. The grid holds the data;
// what is kept here is only which pool was chosen last.
class ScrollView_DataItemsManager_Example final : public engine::Component {
public:
    void Describe(engine::Fields& f) override {
        f("_grid", _grid)("_firstPool", _firstPool)("_secondPool", _secondPool);
        f("_digits", _digits)("_letters", _letters)("_countdown", _countdown)("_switchPool", _switchPool);
        f("_add", _add)("_remove", _remove)("_removeIndex", _removeIndex)("_insert", _insert);
        f("_insertIndex", _insertIndex);
    }

private:
    void OnStart() override {
        _digits->ClickEvent.Add(this, [this] { ShowCharacters('0', '9'); });
        _letters->ClickEvent.Add(this, [this] { ShowCharacters('a', 'z'); });
        _countdown->ClickEvent.Add(this, &ScrollView_DataItemsManager_Example::ShowCountdown);
        _switchPool->ClickEvent.Add(this, [this] { UsePool(!_usesSecondPool); });
        // The count is read before the item is added, so with ten items the new text is "New Data
        // 10".
        _add->ClickEvent.Add(this, [this] { _grid->AddData(NewData(_grid->DataCount())); });
        _remove->ClickEvent.Add(this, [this] { _grid->RemoveDataAt(TypedIndex(*_removeIndex)); });
        _insert->ClickEvent.Add(this, [this] {
            const int index = TypedIndex(*_insertIndex);
            _grid->InsertDataAt(index, NewData(index));
        });
        ShowCharacters('0', '9');
    }

    // Both ends are included: '0' to '9' makes ten one-character texts, 'a' to 'z' twenty-six.
    void ShowCharacters(char first, char last) {
        std::vector<std::any> texts;
        for (char character = first; character <= last; ++character)
            texts.emplace_back(std::string(1, character));
        _grid->SetData(std::move(texts));
    }

    // Sixty texts, from "59" down to "0". The second pool is chosen whatever was in use, so the
    // next press of the switch button goes back to the first.
    void ShowCountdown() {
        std::vector<std::any> texts;
        for (int number = 59; number >= 0; --number)
            texts.emplace_back(std::to_string(number));
        _grid->SetData(std::move(texts));
        UsePool(true);
    }

    void UsePool(bool second) {
        _usesSecondPool = second;
        _grid->SetItemsPool(second ? *_secondPool : *_firstPool);
    }

    static std::string NewData(int number) { return "New Data " + std::to_string(number); }

    /// -1, which the grid refuses, when it is no number.
    static int TypedIndex(const engine::InputField& field) {
        const std::string& text = field.GetText();
        int index = -1;
        // The whole text has to be a number. "12" gives 12, while "12a" stops at the letter and
        // gives -1. An empty field, or a number too large for an int, leaves the index at its
        // initial -1.
        return std::from_chars(text.data(), text.data() + text.size(), index).ptr == text.data() + text.size() ? index
                                                                                                               : -1;
    }

    engine::Ref<ScrollView_DataItemsManager> _grid;
    engine::Ref<GOPool> _firstPool, _secondPool;
    engine::Ref<engine::Button> _digits, _letters, _countdown, _switchPool, _add, _remove, _insert;
    engine::Ref<engine::InputField> _removeIndex, _insertIndex;
    // Starts as false although no pool has been set yet, so the first press of the switch button
    // chooses the second pool.
    bool _usesSecondPool = false;
};

VELMORA_COMPONENT(ScrollView_DataItemsManager_Example);

} // namespace velmora
