#include "app/fontconfigwarmup.h"

#include <fontconfig/fontconfig.h>

namespace quorvin {

FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp()
{
    Wait();
}

void FontConfigWarmUp::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

}  // namespace quorvin
