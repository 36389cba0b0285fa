// A label that can hold pictures, <quad name=ui/icons/gold size=40 width=1 />, and links, <a href=name>text</a>.
// Links are drawn blue and report their name when tapped.
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class LinkImageText : public engine::Text, public engine::ClickHandler {
public:
    /// A link's name and its bytes in the shown text.
    struct HrefInfo {
        std::size_t startIndex = 0;
        std::size_t endIndex = 0;
        std::string name;
    };

    /// Loads a picture by its quad's name; when empty the name is a resource path.
    static inline std::function<engine::Sprite(const std::string&)> funLoadSprite;

    engine::Event<const std::string&> onHrefClick;

    LinkImageText() { m_blocksTaps = true; }

    const std::vector<HrefInfo>& links() const { return m_HrefInfos; }

    void onLateUpdate() override;
    void onPointerClick(const engine::PointerEvent& event) override;

protected:
    const std::string& shownText() const override { return m_OutputText; }
    void onTextChanged() override;
    virtual std::string GetOutputText(const std::string& source);

private:
    struct Quad {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::string name;
        float size = 0;
    };

    void findQuads();
    void UpdateQuadImage();

    std::string m_OutputText;
    std::vector<HrefInfo> m_HrefInfos;
    std::vector<Quad> m_quads;
    std::vector<engine::Handle<engine::Image>> m_ImagesPool;
    bool m_quadsChanged = false;
};

} // namespace game
