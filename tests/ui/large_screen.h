#pragma once
// The main function of a window test whose windows keep a size across a restart: a size read
// back at start is fitted to the screen, and a window's narrowest size follows the fonts, so
// such a test runs on an offscreen screen far larger than any window and chooses every size
// inside it, on any machine.

#include <QApplication>
#include <QTest>

#define ORVANTIS_LARGE_SCREEN_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv) {                                                                        \
        qputenv("QT_QPA_PLATFORM",                                                                           \
                "offscreen:configfile=" ORVANTIS_SOURCE_DIR "/tests/fixtures/ui/large_screen.json");         \
        QApplication application(argc, argv);                                                                \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
