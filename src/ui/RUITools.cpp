/*
 * Forwards the screens' requests to widgets and nodes after checking that there is a target, so
 * that callers need no checks of their own. Overloads for components, nodes and
 * current-with-maximum pairs reduce their arguments and end in the simplest form, which does the
 * work. Texts for labels and inputs have their written escapes replaced on the way. Nothing is
 * remembered between calls; the state lives in the widgets.
 */
#include "ui/RUITools.h"

#include "engine/scene/World.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/WidgetRoot.h"

using namespace engine;

namespace RUITools {

namespace {

// The check avoids a division by zero. The result is not clamped here: 30 of 120 gives 0.25, and
// 150 of 120 gives 1.25.
float Share(float fCurrent, float fMax) { return fMax == 0 ? 0 : fCurrent / fMax; }

std::string Unescaped(std::string_view strText) { return ReplaceAll(ReplaceAll(strText, "\\n", "\n"), "\\t", "\t"); }

}  // namespace

void SetActive(Target target, bool bActive) {
    // Compares with the node's own flag first, so a repeated call with the same value does not
    // reach the node.
    if (target && target->IsActive() != bActive) target->SetActive(bActive);
}

void SetActiveNoCheck(Target target, bool bActive) {
    // Passes the flag on even when the node already has it.
    if (target) target->SetActive(bActive);
}

bool GetActive(Target target) { return target && target->IsActive(); }

void SetEnable(Component* component, bool bEnable) {
    if (component && component->IsEnabled() != bEnable) component->SetEnabled(bEnable);
}

void SetEnable(Button* button, bool bEnable) {
    if (!button) return;
    button->SetUsable(bEnable);
    // A button with a target stays enabled as a component and only becomes unusable; one without a
    // target is switched off itself as well.
    if (!button->Target()) button->SetEnabled(bEnable);
}

bool GetEnable(const Component* component) { return component && component->IsEnabled(); }
bool GetEnable(Button* button) { return button && button->IsUsable(); }

Color GetColor(const Widget* widget) { return widget ? widget->GetColor() : kTransparent; }

void SetColor(Widget* widget, const Color& color) {
    if (widget) widget->SetColor(color);
}

float GetAlpha(const Element* rect) { return rect ? rect->Alpha() : 0; }

void SetAlpha(Element* rect, float fAlpha) {
    if (rect) rect->SetAlpha(fAlpha);
}

void SetAlpha(const Component* component, float fAlpha) {
    if (component) SetAlpha(&component->GetNode(), fAlpha);
}

void SetAlpha(const Node* node, float fAlpha) {
    if (node) SetAlpha(node->Get<Element>(), fAlpha);
}

void SetAlphaWithChild(Widget* widget, float fAlpha) {
    SetAlpha(widget, fAlpha);
    // The walk begins at the widget's own node and ends at the root. Nodes without a widget yield
    // null, which the called overload ignores.
    for (const Node* node = Target(widget); node; node = node->Parent()) SetAlpha(node->Get<Widget>(), fAlpha);
}

void SetSprite(Sprite* sprite, const Asset<Atlas>& atlas, std::string_view strName, bool bPixelPerfect) {
    if (!sprite) return;
    if (atlas) sprite->SetAtlas(atlas);
    sprite->SetSpriteName(strName);
    // Snapping comes last because the size depends on the sprite just chosen.
    if (bPixelPerfect) sprite->SnapToSpriteSize();
}

void SetSprite(Sprite* sprite, const Asset<Atlas>& atlas, std::string_view strName, int nWidth, int nHeight,
               std::optional<int> nDepth, bool bPixelPerfect) {
    if (!sprite) return;
    sprite->SetSize({nWidth, nHeight});
    if (nDepth) sprite->SetDepth(*nDepth);
    // The size is set before this call, so with `bPixelPerfect` the sprite's own size replaces the
    // width and height given.
    SetSprite(sprite, atlas, strName, bPixelPerfect);
}

void SetFillAmount(Sprite* sprite, float fAmount) {
    if (sprite) sprite->SetFillAmount(fAmount);
}

void SetFillAmount(ProgressBar* bar, float fAmount) {
    if (bar) bar->SetValue(fAmount);
}

void SetFillAmount(Sprite* sprite, float fCurrent, float fMax) { SetFillAmount(sprite, Share(fCurrent, fMax)); }
void SetFillAmount(ProgressBar* bar, float fCurrent, float fMax) { SetFillAmount(bar, Share(fCurrent, fMax)); }
float GetFillAmount(const Sprite* sprite) { return sprite ? sprite->FillAmount() : 0; }
float GetFillAmount(const ProgressBar* bar) { return bar ? bar->GetValue() : 0; }

void SetLabelText(Label* label, std::string_view strText) {
    if (!label) return;
    // Screens call this in every frame, and most texts need no copy.
    if (Contains(strText, "\\")) return label->SetText(Unescaped(strText));
    label->SetText(strText);
}

void SetInputValue(TextInput* input, std::string_view strText) {
    if (input) input->SetValue(Unescaped(strText));
}

Camera* FindParentCamera(Target target) { return target ? target->GetAbove<Camera>() : nullptr; }

void Notify(Target target, std::string_view strMethod, const Argument& argument) {
    if (target) target->Send(strMethod, argument);
}

void Notify(std::span<const Handle<Node>> targets, std::string_view strMethod, const Argument& argument) {
    // An empty handle in the list is passed over by the single form, and the rest are still
    // notified.
    for (const Handle<Node>& target : targets) Notify(target, strMethod, argument);
}

void PlayUITween(Tween* tween, bool bForward) {
    if (tween) tween->Play(bForward);
}

void StopUITween(Tween* tween) {
    if (tween) tween->Stop();
}

void ClearChild(Target target) {
    if (!target) return;
    // Destruction waits for the end of the frame, so the list does not shrink while the loop walks
    // it.
    for (Node* child : target->Children()) child->Destroy();
}

void ChangeLayers(Target target, Layer layer) {
    if (target) target->SetLayerOfTree(layer);
}

void ChangeLayers(Target target, std::string_view strLayerName) { ChangeLayers(target, Layer(strLayerName)); }

void Invalidate() {
    // Elements that are disabled or fully transparent are left out, which spares the work of
    // building what nobody sees.
    for (Element* rect : TheWorld().FindAllInScene<Element>())
        if (rect->IsEnabled() && rect->Alpha() > 0) rect->Invalidate();
}

void Invalidate(Target target) {
    if (Element* rect = target ? target->GetBelow<Element>() : nullptr) rect->Invalidate();
}

Vec2 CalcUiCoordinate(Target target, const Camera* viewCamera) {
    // A target with no root above it hands on null, and the result is then zero.
    return CalcUiCoordinate(target, target ? target->GetAbove<WidgetRoot>() : nullptr, viewCamera);
}

Vec2 CalcUiCoordinate(Target target, const WidgetRoot* root, const Camera* viewCamera) {
    if (!target || !root || !viewCamera) return {};
    // Half the root's active height is the number of UI units in one world unit. With an active
    // height of 800, a target 0.5 to the right of the camera gives x = 0.5 * 400 = 200. Depth is
    // dropped.
    return Vec2(target->Position() - viewCamera->GetNode().Position()) * (root->ActiveHeight() * 0.5f);
}

float ProgressRate(float fMin, float fMax, float fValue) {
    // Equal or reversed limits are answered here, so the division below has a positive divisor.
    if (fMin >= fMax) return fMin == fMax ? 1 : 0;
    // From 10 to 30, a value of 15 gives 5 / 20 = 0.25; values outside the range give 0 or 1.
    return Clamp01((fValue - fMin) / (fMax - fMin));
}

void LocalizeLabels(std::span<const engine::Handle<engine::Label>> labels,
                    std::initializer_list<std::string_view> keys) {
    // The shorter list sets the count: surplus labels keep their text and surplus keys are
    // ignored.
    for (size_t i = 0; i < std::min(labels.size(), keys.size()); ++i)
        if (labels[i]) labels[i]->SetKey(keys.begin()[i]);
}

}  // namespace RUITools
