#include "table/crystalpictures.h"

#include <array>
#include <memory>

#include <QString>

#include "paint/devicecontext.h"
#include "paint/vectorpicture.h"

namespace quorvin {

namespace {

constexpr std::array<const char*, 8> PictureFiles{
    ":/crystal/hexagonal.svg",    ":/crystal/cubic-body-centered.svg", ":/crystal/rhombohedral.svg",
    ":/crystal/cubic.svg",        ":/crystal/cubic-face-centered.svg", ":/crystal/monoclinic.svg",
    ":/crystal/orthorhombic.svg", ":/crystal/tetragonal.svg",
};

// The picture of structure code `index + 1`, read when first drawn; null
// when it cannot be read.
const VectorPicture* Picture(int index)
{
    static std::array<std::unique_ptr<VectorPicture>, PictureFiles.size()> pictures;
    std::unique_ptr<VectorPicture>& picture = pictures[static_cast<std::size_t>(index)];
    if (!picture)
        picture = std::make_unique<VectorPicture>(QString::fromLatin1(PictureFiles[static_cast<std::size_t>(index)]));
    return picture->IsNull() ? nullptr : picture.get();
}

}  // namespace

void DrawCrystalPicture(DeviceContext& dc, const Rect& r, CrystalStructure structure)
{
    const int code = static_cast<int>(structure);
    if (code < 1 || code > 8 || r.IsEmpty())
        return;
    if (const VectorPicture* picture = Picture(code - 1))
        dc.DrawPicture(r, *picture);
}

}  // namespace quorvin
