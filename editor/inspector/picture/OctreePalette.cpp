#include "editor/inspector/picture/OctreePalette.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include "editor/inspector/picture/Dib.h"

namespace {

constexpr int kComponentBits = 8;

// Red, green and blue.
template <class T>
using Components = std::array<T, 3>;

class Octree {
public:
    Octree(size_t maxLeaves, int depth) : m_maxLeaves(maxLeaves), m_depth(depth), m_reducible(depth) {
        m_root = NewNode(0);
    }

    void Add(const Components<BYTE>& colour) {
        Node* node = m_root.get();
        for (int level = 0; !node->isLeaf; ++level) {
            size_t index = 0;
            for (const BYTE component : colour) index = index << 1 | (component >> (kComponentBits - 1 - level) & 1);
            std::unique_ptr<Node>& child = node->children[index];
            if (!child) child = NewNode(level + 1);
            node = child.get();
        }
        node->Count(1, {colour[0], colour[1], colour[2]});
        while (m_leafCount > m_maxLeaves) Reduce();
    }

    std::vector<PALETTEENTRY> GetColours() const {
        std::vector<PALETTEENTRY> colours;
        Collect(*m_root, colours);
        return colours;
    }

private:
    struct Node {
        void Count(uint64_t morePixels, const Components<uint64_t>& moreSums) {
            pixels += morePixels;
            for (size_t i = 0; i < sums.size(); ++i) sums[i] += moreSums[i];
        }

        bool isLeaf = false;
        uint64_t pixels = 0;
        Components<uint64_t> sums{};
        std::array<std::unique_ptr<Node>, 8> children;
    };

    std::unique_ptr<Node> NewNode(int level) {
        auto node = std::make_unique<Node>();
        node->isLeaf = level == m_depth;
        if (node->isLeaf) {
            ++m_leafCount;
        } else {
            m_reducible[level].push_back(node.get());
        }
        return node;
    }

    // Merges the children of the newest node on the deepest level that has one; they are all leaves.
    void Reduce() {
        size_t level = m_depth - 1;
        while (m_reducible[level].empty()) --level;
        Node& node = *m_reducible[level].back();
        m_reducible[level].pop_back();
        for (std::unique_ptr<Node>& child : node.children) {
            if (!child) continue;
            node.Count(child->pixels, child->sums);
            child.reset();
            --m_leafCount;
        }
        node.isLeaf = true;
        ++m_leafCount;
    }

    static void Collect(const Node& node, std::vector<PALETTEENTRY>& colours) {
        const auto mean = [&](size_t component) { return static_cast<BYTE>(node.sums[component] / node.pixels); };
        if (node.pixels != 0) colours.push_back({mean(0), mean(1), mean(2), 0});
        for (const std::unique_ptr<Node>& child : node.children) {
            if (child) Collect(*child, colours);
        }
    }

    size_t m_maxLeaves;
    int m_depth;
    size_t m_leafCount = 0;
    std::vector<std::vector<Node*>> m_reducible;  // the inner nodes of each level, oldest first
    std::unique_ptr<Node> m_root;
};

Components<DWORD> MasksOf(const BITMAPINFO& dib) {
    constexpr Components<DWORD> kFiveBitMasks{0x7C00, 0x03E0, 0x001F};
    constexpr Components<DWORD> kByteMasks{0xFF0000, 0xFF00, 0xFF};
    Components<DWORD> masks = DibBitCount(dib) == 16 ? kFiveBitMasks : kByteMasks;
    if (DibCompression(dib) == BI_BITFIELDS) {
        std::memcpy(masks.data(), reinterpret_cast<const BYTE*>(&dib) + sizeof(BITMAPINFOHEADER), sizeof masks);
    }
    return masks;
}

// The masked bits, moved to the top of a byte.
BYTE ComponentOf(DWORD pixel, DWORD mask) {
    return static_cast<BYTE>((uint64_t{pixel & mask} << kComponentBits) >> std::bit_width(mask));
}

}  // namespace

bool BuildOctreePalette(const BITMAPINFO& dib, size_t maxColours, int colourBits, CPalette& palette) {
    if (DibBitCount(dib) <= kMostTableBits || maxColours == 0 || colourBits < 0 || colourBits > kComponentBits) {
        return false;
    }
    const auto [red, green, blue] = MasksOf(dib);
    const size_t pixelSize = DibBitCount(dib) / CHAR_BIT;
    const int width = DibWidth(dib);
    Octree tree(maxColours, colourBits);
    for (int y = 0; y < DibHeight(dib); ++y) {
        const BYTE* row = FindDibBits(dib) + y * DibRowSize(dib);
        for (int x = 0; x < width; ++x) {
            DWORD pixel = 0;
            std::memcpy(&pixel, row + x * pixelSize, pixelSize);
            tree.Add({ComponentOf(pixel, red), ComponentOf(pixel, green), ComponentOf(pixel, blue)});
        }
    }
    return CreatePaletteOf(tree.GetColours(), palette);
}
