#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Panel;
class ProgressBar;
class Sprite;
}  // namespace engine
class Buff;
class rtDataBuff;

/// A buff's icon, whose lit part runs down with its time.
class UIBuff : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(Buff* buff);
    /// Shows a row that is not running.
    void SetData(const rtDataBuff* buffData);
    int GetBuffIndex() const { return m_nBuffIndex; }
    void SetPosition(const engine::Vec3& position) { GetNode().SetLocalPosition(position); }
    void SetPanelDepth(int nDepth);

private:
    void OnFrame() override;
    void Show(const std::string& strIconName, std::string_view strLineName);

    engine::Handle<Buff> m_Buff;
    /// Kept apart from the buff, whose object is reused for other rows.
    int m_nBuffIndex = 0;
    engine::Handle<engine::Sprite> m_spriteBuffIcon, m_spriteBuffIconB, m_spriteBuffLine;
    engine::Handle<engine::ProgressBar> m_progressBuff;
    engine::Handle<engine::Panel> m_panelIcon;
};

/// The centred row of the hero's buffs. Icons are hidden and reused, never destroyed.
class UIBuffManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// False when a buff of that row is shown already.
    bool AddBuff(Buff* buff);
    void SubBuff(Buff* buff);
    bool IsActiveUIBuff(const Buff* buff) const { return FindShown(buff) != nullptr; }
    UIBuff* GetDeactiveUIBuff() const;
    /// How many are shown.
    int GetNextIndex() const;
    void SortPosition();

private:
    UIBuff* FindShown(const Buff* buff) const;

    engine::Handle<engine::Node> m_tranBuffList;
    engine::Handle<UIBuff> m_buffTemplate;
    std::vector<engine::Handle<UIBuff>> m_listUIBuff;
};
