#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

namespace engine {
class TextInput;
class Tween;
class WidgetRoot;
}  // namespace engine

/// How screens write to widgets. Given no target, an operation does nothing and a getter answers zero.
namespace RUITools {

/// A node, or the node of a component; it may be none.
class Target {
public:
    Target(std::nullptr_t) {}
    Target(engine::Node* node) : m_node(node) {}
    Target(const engine::Component* component) : m_node(component ? &component->GetNode() : nullptr) {}
    template <class T>
    Target(const engine::Handle<T>& handle) : Target(handle.Get()) {}

    operator engine::Node*() const { return m_node; }
    engine::Node* operator->() const { return m_node; }

private:
    engine::Node* m_node = nullptr;
};

void SetActive(Target target, bool bActive);
void SetActiveNoCheck(Target target, bool bActive);
/// The node's own flag, whatever its parents'.
bool GetActive(Target target);

void SetEnable(engine::Component* component, bool bEnable);
/// A disabled button takes no clicks, and is grey when it has a target.
void SetEnable(engine::Button* button, bool bEnable);
bool GetEnable(const engine::Component* component);
bool GetEnable(engine::Button* button);

engine::Color GetColor(const engine::Widget* widget);
void SetColor(engine::Widget* widget, const engine::Color& color);
float GetAlpha(const engine::Element* rect);
void SetAlpha(engine::Element* rect, float fAlpha);
/// Of the widget or panel on that node.
void SetAlpha(const engine::Component* component, float fAlpha);
void SetAlpha(const engine::Node* node, float fAlpha);
/// Despite its name it goes up: the widget and every widget on its ancestors.
void SetAlphaWithChild(engine::Widget* widget, float fAlpha);

/// No atlas keeps the sprite's own. `bPixelPerfect` gives it the size that it was drawn for.
void SetSprite(engine::Sprite* sprite, const engine::Asset<engine::Atlas>& atlas, std::string_view strName,
               bool bPixelPerfect = false);
void SetSprite(engine::Sprite* sprite, const engine::Asset<engine::Atlas>& atlas, std::string_view strName, int nWidth,
               int nHeight, std::optional<int> nDepth = std::nullopt, bool bPixelPerfect = false);
inline void SetSprite(engine::Sprite* sprite, std::string_view strName, bool bPixelPerfect = false) {
    SetSprite(sprite, nullptr, strName, bPixelPerfect);
}
inline void SetSprite(engine::Sprite* sprite, std::string_view strName, int nWidth, int nHeight,
                      std::optional<int> nDepth = std::nullopt, bool bPixelPerfect = false) {
    SetSprite(sprite, nullptr, strName, nWidth, nHeight, nDepth, bPixelPerfect);
}

void SetFillAmount(engine::Sprite* sprite, float fAmount);
void SetFillAmount(engine::ProgressBar* bar, float fAmount);
/// With a maximum of 0 the fill is 0.
void SetFillAmount(engine::Sprite* sprite, float fCurrent, float fMax);
void SetFillAmount(engine::ProgressBar* bar, float fCurrent, float fMax);
float GetFillAmount(const engine::Sprite* sprite);
float GetFillAmount(const engine::ProgressBar* bar);

/// The two characters backslash n become a line break, and backslash t a tab.
void SetLabelText(engine::Label* label, std::string_view strText);
template <class T>
requires std::is_arithmetic_v<T>
void SetLabelText(engine::Label* label, T value) { SetLabelText(label, engine::ToText(value)); }

void SetInputValue(engine::TextInput* input, std::string_view strText);
template <class T>
requires std::is_arithmetic_v<T>
void SetInputValue(engine::TextInput* input, T value) { SetInputValue(input, engine::ToText(value)); }
template <class First, class... Rest>
void SetInputValue(engine::TextInput* input, std::string_view strFormat, const First& first, const Rest&... rest) {
    SetInputValue(input, engine::Format(strFormat, first, rest...));
}

/// On the target or its ancestors.
engine::Camera* FindParentCamera(Target target);

/// Calls the operation on every component there that has it.
void Notify(Target target, std::string_view strMethod, const engine::Argument& argument = {});
void Notify(std::span<const engine::Handle<engine::Node>> targets, std::string_view strMethod,
            const engine::Argument& argument = {});

void PlayUITween(engine::Tween* tween, bool bForward = true);
void StopUITween(engine::Tween* tween);

/// Destroys the children at the end of the frame.
void ClearChild(Target target);
/// Of the target and all below it.
void ChangeLayers(Target target, engine::Layer layer);
void ChangeLayers(Target target, std::string_view strLayerName);

/// Has everything that is seen built afresh.
void Invalidate();
/// The same for the first widget or panel on the target or below it.
void Invalidate(Target target);

/// Where the target stands from the camera, in UI units. Without a root, the one above the target counts.
engine::Vec2 CalcUiCoordinate(Target target, const engine::Camera* viewCamera);
engine::Vec2 CalcUiCoordinate(Target target, const engine::WidgetRoot* root, const engine::Camera* viewCamera);

/// How far the value has come from `fMin` to `fMax`, 0..1. It is 1 when they are equal and 0 when they are reversed.
float ProgressRate(float fMin, float fMax, float fValue);

/// On a direct child only.
template <class T>
T* GetComponentInChildren(Target target) {
    if (!target) return nullptr;
    for (const engine::Node* child : target->Children())
        if (T* found = child->Get<T>()) return found;
    return nullptr;
}

/// On an ancestor, never on the target itself.
template <class T>
T* GetComponentInParent(Target target) {
    return target && target->Parent() ? target->Parent()->GetAbove<T>() : nullptr;
}

/// Gives the labels the texts of the keys, in order. A label that the template leaves out is skipped.
void LocalizeLabels(std::span<const engine::Handle<engine::Label>> labels,
                    std::initializer_list<std::string_view> keys);

}  // namespace RUITools
