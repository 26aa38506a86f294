#pragma once
// The parts of the order sheets' start-up fitting that the general fitting
// does not do: the large boxes sized from a measured sample sentence, and
// the container window with its toolbars scaled and its buttons themed.
class VbControl;
class VbForm;
class VbPictureBox;

// Its drawn width sets the width of the sheets' large multi-line boxes.
extern const char* const OrderBoxSampleText;
// Twips added to the measured width.
constexpr float OrderBoxMargin = 340;

// The measuring box takes the font size of the box as fitted, then the name
// "Tahoma"; the box width is the margin plus the sample's width drawn in it.
float MeasureOrderBoxWidth(VbPictureBox& measure, const VbControl& box);

// The container window and every control of it from their design, with the
// screen scales as the last fitting left them: the window's Left, Width,
// Height and Top; each control's font name "Tahoma", then its size x
// FontScale, then Left, Top, Width, Height; the five button settings on the
// themed buttons (an empty setting leaves that property). No colour scheme.
void FitOrderContainer(VbForm& container);
