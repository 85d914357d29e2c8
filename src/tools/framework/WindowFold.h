#pragma once

#include "engine/widgets/Sprite.h"
#include "foundation/math/Fader.h"

namespace CorvaneTool {

/// Folds a window up to its title and down again, by the height of its background.
class WindowFold {
public:
    explicit WindowFold(int foldedHeight) : m_foldedHeight(foldedHeight) {}
    void Describe(engine::Fields& fields);

    /// Folded at once.
    void Init();
    void Start(bool bFolding);
    /// True in the frame in which it has opened fully, which is when its content is to be shown.
    bool Update();
    bool IsFolding() const { return m_bFolding; }

private:
    engine::Handle<engine::Sprite> m_spriteBG, m_spriteFolding;
    Fader m_faderFolding;
    int m_foldedHeight;
    bool m_bFolding = true;
};

}  // namespace CorvaneTool
