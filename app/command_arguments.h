#pragma once
// What the headless commands share when they read their options: the error a bad argument
// throws, and the readers of numbers, instants and locators.

#include "engine/calendar.h"

#include <string>

namespace orv {

// A bad argument: the command prints the message and exits with the usage code.
struct UsageError {
    std::string message;
};

// A decimal number with a point, between low and high.
long double numberArgument(const std::string& option, const std::string& text, long double low,
                           long double high);

// "YYYY-MM-DD HH:MM", a date of the calendar.
DateTime instantArgument(const std::string& text);

// Locators are accepted in either case, as the window's upper-case fields take them.
std::string upperCased(std::string text);

} // namespace orv
