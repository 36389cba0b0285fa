/*
 * Turns marked-up text into the text that is shown, plus two tables of byte ranges into it, one
 * for links and one for pictures. A change of text rebuilds both tables at once, while the image
 * nodes wait for the next late update, which then puts each one over the box of its range. A tap
 * is tested against the boxes of the link ranges.
 */
#include "game/frame/text/link_image_text.h"

#include "engine/base/parse.h"
#include "engine/engine.h"
#include "engine/ui/rect.h"

#include <regex>

namespace game {

REGISTER_COMPONENT(LinkImageText);

void LinkImageText::onTextChanged() {
    // Links are rewritten first, because the quads' positions must be offsets into the finished
    // output.
    m_OutputText = GetOutputText(text());
    findQuads();
    m_quadsChanged = true;
}

std::string LinkImageText::GetOutputText(const std::string& source) {
    static const std::regex s_HrefRegex(R"(<a href=([^>\s]+)>([\s\S]*?)</a>)");
    m_HrefInfos.clear();
    std::string output;
    auto rest = source.begin();
    for (std::smatch link; std::regex_search(rest, source.end(), link, s_HrefRegex); rest = link[0].second) {
        output += link.prefix().str() + "<color=blue>";
        const std::string label = link[2];
        // With "Go " before a link labelled "here", the colour mark of 12 bytes ends at 15, so the
        // range is 15 to 19, end exclusive.
        m_HrefInfos.push_back({output.size(), output.size() + label.size(), link[1]});
        output += label + "</color>";
    }
    return output.append(rest, source.end());
}

void LinkImageText::findQuads() {
    static const std::regex s_ImageRegex(R"(<quad name=([\s\S]+?) size=(\d*\.?\d+)%? width=\d*\.?\d+%? />)");
    m_quads.clear();
    for (std::sregex_iterator quad(m_OutputText.begin(), m_OutputText.end(), s_ImageRegex), end; quad != end; ++quad) {
        const auto begin = static_cast<std::size_t>(quad->position());
        m_quads.push_back(
            {begin, begin + quad->str().size(), quad->str(1), engine::parseFloat(quad->str(2)).value_or(0)});
    }
}

void LinkImageText::UpdateQuadImage() {
    // Null entries go before the count is taken, so that the loop makes up for them. The pool
    // never shrinks to fit: spare images are only disabled.
    std::erase(m_ImagesPool, nullptr);
    while (m_ImagesPool.size() < m_quads.size()) {
        engine::Node& picture = engine::world().createNode("Image", &node());
        picture.add<engine::Rect>();
        m_ImagesPool.emplace_back(picture.add<engine::Image>());
    }
    for (std::size_t i = 0; i < m_ImagesPool.size(); ++i) {
        engine::Image& image = *m_ImagesPool[i];
        image.setEnabled(i < m_quads.size());
        if (image.enabled()) {
            const Quad& quad = m_quads[i];
            image.setSprite(funLoadSprite ? funLoadSprite(quad.name) : engine::loadSprite(quad.name));
            image.node().get<engine::Rect>().setSize(glm::vec2(quad.size));
        }
    }
}

void LinkImageText::onLateUpdate() {
    if (std::exchange(m_quadsChanged, false)) {
        UpdateQuadImage();
    }
    // Every frame, because the text flows anew whenever its rectangle changes.
    for (std::size_t i = 0; i < m_quads.size(); ++i) {
        const std::vector<engine::Box> gap = boxesOf(m_quads[i].begin, m_quads[i].end);
        if (!gap.empty() && m_ImagesPool[i]) {
            m_ImagesPool[i]->node().setLocalPosition({gap.front().centre(), 0});
        }
    }
}

void LinkImageText::onPointerClick(const engine::PointerEvent& event) {
    const glm::vec2 point = engine::screenToLocal(node(), event.position);
    for (const HrefInfo& link : m_HrefInfos) {
        for (const engine::Box& box : boxesOf(link.startIndex, link.endIndex)) {
            if (box.contains(point)) {
                onHrefClick(std::string(link.name)); // a copy: the listener may change the text
                // The listener may have caused m_HrefInfos to be rebuilt, so neither loop may go
                // on after the call.
                return;
            }
        }
    }
}

} // namespace game
