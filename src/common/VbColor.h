#pragma once
// A colour as the program stores it: &H00BBGGRR (red in the low byte), or,
// with the top bit set, the index of a system colour (&H8000000F button face).
#include <cstdint>

class VbColor {
public:
    constexpr VbColor() = default;
    constexpr explicit VbColor(uint32_t value) : value_(value) {}
    static constexpr VbColor fromRgb(int r, int g, int b)
    {
        return VbColor(uint32_t(r & 0xFF) | (uint32_t(g & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16));
    }
    static constexpr VbColor system(int index) { return VbColor(0x80000000u | uint32_t(index)); }

    constexpr uint32_t value() const { return value_; }
    constexpr bool isSystem() const { return (value_ & 0x80000000u) != 0; }
    constexpr int systemIndex() const { return int(value_ & 0xFFu); }
    constexpr int red() const { return int(value_ & 0xFF); }
    constexpr int green() const { return int((value_ >> 8) & 0xFF); }
    constexpr int blue() const { return int((value_ >> 16) & 0xFF); }
    // Saved as signed decimal text, as the settings and case file keep it.
    constexpr int32_t toSigned() const { return static_cast<int32_t>(value_); }

    friend constexpr bool operator==(VbColor a, VbColor b) { return a.value_ == b.value_; }

private:
    uint32_t value_ = 0;
};

namespace Colors {
inline constexpr VbColor ActiveCaption = VbColor(0x80000002u);
inline constexpr VbColor ButtonFace = VbColor(0x8000000Fu);
inline constexpr VbColor ButtonText = VbColor(0x80000012u);
inline constexpr VbColor WindowBackground = VbColor(0x80000005u);
inline constexpr VbColor WindowText = VbColor(0x80000008u);
inline constexpr VbColor ProgramCaption = VbColor(0xC00001u);
inline constexpr VbColor ProgramFace = VbColor(14215661u);
inline constexpr VbColor ProgramText = VbColor(1u);
inline constexpr VbColor White = VbColor(0xFFFFFFu);
inline constexpr VbColor Red = VbColor(0x0000FFu);
}
