/*
 * Describes a colour either by fixed red, green and blue values or by the name of a system colour,
 * which is looked up elsewhere. Values are made through Rgb and System, as the full constructor is
 * private, and code that draws asks IsSystem to know which half counts.
 */
#pragma once

#include <cstdint>

// The system colours follow the desktop's palette; the others are fixed.
enum class TSystemColor : std::uint8_t { ButtonFace, WindowText };

class TColor {
public:
    static constexpr TColor Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        // The system colour is a constant filler here, so that two equal RGB colours also compare
        // equal.
        return TColor(false, red, green, blue, TSystemColor::ButtonFace);
    }
    // The components are 0, so Red, Green and Blue say nothing about a system colour's look.
    static constexpr TColor System(TSystemColor which) { return TColor(true, 0, 0, 0, which); }

    constexpr bool IsSystem() const { return isSystem_; }
    constexpr TSystemColor SystemColor() const { return system_; }
    constexpr std::uint8_t Red() const { return red_; }
    constexpr std::uint8_t Green() const { return green_; }
    constexpr std::uint8_t Blue() const { return blue_; }

    // Compares the kind too: a system colour differs from a fixed one even where the palette shows
    // both alike.
    friend constexpr bool operator==(const TColor&, const TColor&) = default;

private:
    constexpr TColor(bool isSystem, std::uint8_t red, std::uint8_t green, std::uint8_t blue, TSystemColor system)
        : isSystem_(isSystem), red_(red), green_(green), blue_(blue), system_(system)
    {
    }

    bool isSystem_;
    std::uint8_t red_;
    std::uint8_t green_;
    std::uint8_t blue_;
    TSystemColor system_;
};

inline constexpr TColor clWhite = TColor::Rgb(255, 255, 255);
inline constexpr TColor clRed = TColor::Rgb(255, 0, 0);
inline constexpr TColor clBlack = TColor::Rgb(0, 0, 0);
inline constexpr TColor clTeal = TColor::Rgb(0, 128, 128);
inline constexpr TColor clBtnFace = TColor::System(TSystemColor::ButtonFace);
inline constexpr TColor clWindowText = TColor::System(TSystemColor::WindowText);
