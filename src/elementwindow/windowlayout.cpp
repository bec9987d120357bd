#include "elementwindow/windowlayout.h"

namespace quorvin {

Rect TabRect(ElementPage page, Size client)
{
    const int i = static_cast<int>(page);
    const int t = TabWidth(client);
    const int q = HeaderHeight(client);
    return {5 + i * t, q + 7, 5 + (i + 1) * t, q + 25};
}

Rect PageRect(Size client)
{
    return {5, HeaderHeight(client) + 40, client.Width - 6, client.Height - 5};
}

Rect PageEdgeRect(Size client)
{
    return {3, HeaderHeight(client) + 24, client.Width - 4, client.Height - 3};
}

Rect TurnCornerRect(Size client)
{
    return {client.Width - 40, client.Height - 40, client.Width, client.Height};
}

std::array<Rect, 8> WindowFrameRects(Size client)
{
    const int w = client.Width;
    const int h = client.Height;
    const int q = HeaderHeight(client);
    // The last rectangle repeats the second; the band gets a 3-pixel frame
    // and a 3-pixel rule under it, the lower part a 2-pixel frame.
    return {{{0, 0, w, 3},
             {0, h - 2, w, h},
             {0, q - 3, w, q},
             {0, 0, 3, q},
             {w - 3, 0, w, q},
             {0, q, 2, h},
             {w - 2, q, w, h},
             {0, h - 2, w, h}}};
}

}  // namespace quorvin
