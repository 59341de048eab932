#include "src/clock/hand_paint.h"

void PaintHand(HDC dc, const POINT* body, const POINT* tip, int16_t tipCount, float ratio, COLORREF bodyColour,
               COLORREF tipColour, int16_t noBody) {
    HPEN bodyPen = CreatePen(PS_SOLID, 1, bodyColour);
    HBRUSH bodyBrush = CreateSolidBrush(bodyColour);
    HGDIOBJ keptPen = SelectObject(dc, bodyPen);
    HGDIOBJ keptBrush = SelectObject(dc, bodyBrush);
    if (noBody == 0) {
        Polygon(dc, body, 4);
    }
    HPEN tipPen;
    HBRUSH tipBrush;
    if (ratio != 1.0) {
        tipPen = CreatePen(PS_SOLID, 1, tipColour);
        tipBrush = CreateSolidBrush(tipColour);
        // When a body object could not be made, the tip's replaces the DC's
        // own, and that is the one to put back.
        HGDIOBJ replacedPen = SelectObject(dc, tipPen);
        HGDIOBJ replacedBrush = SelectObject(dc, tipBrush);
        if (!keptPen) keptPen = replacedPen;
        if (!keptBrush) keptBrush = replacedBrush;
        Polygon(dc, tip, tipCount);
    }
    SelectObject(dc, keptBrush);
    if (bodyBrush) DeleteObject(bodyBrush);
    if (tipBrush) DeleteObject(tipBrush);
    SelectObject(dc, keptPen);
    if (bodyPen) DeleteObject(bodyPen);
    if (tipPen) DeleteObject(tipPen);
}
