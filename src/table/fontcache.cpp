#include "table/fontcache.h"

#include "paint/textdrawing.h"
#include "table/sharedfonts.h"

namespace quorvin {

void FontCache::RecreateSharedFonts(int cy)
{
    const SharedFontSpecs specs = SharedFontSpecsFor(cy);
    SymbolFont = MakeFont(specs.Symbol.Face, PixelHeightForTenths(specs.Symbol.Tenths));
    MassFont = MakeFont(specs.Mass.Face, PixelHeightForTenths(specs.Mass.Tenths));
    NumberFont = MakeFont(specs.Number.Face, PixelHeightForTenths(specs.Number.Tenths));
    HeadingFont = MakeFont(specs.Heading.Face, PixelHeightForTenths(specs.Heading.Tenths));
}

}  // namespace quorvin
