#pragma once
// The orbit window: the explorer satellite's orbit ellipse with the Earth at its focus,
// the apogee and perigee heights and the satellite's place, live or at its next AOS.

#include "ui/dialogs/SecondaryWindow.h"

#include "engine/element_set.h"

#include <QImage>

class QLabel;

namespace orv::ui {

// What the window draws: the explorer satellite's elements and one point of its pass.
struct OrbitView {
    ElementSet elements;      // name, eccentricity, mean motion and antenna attitude
    bool live = false;        // true: the live listing line; false: the first point of the pass
    long double radiusKm = 0; // distance from the Earth's centre of that point
    int phase256 = 0;         // orbit phase of that point
};

class OrbitWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 6;
    // Width and height of the drawing area in pixels.
    static constexpr int drawingWidth = 320;
    static constexpr int drawingHeight = 320;

    explicit OrbitWindow(QWidget* parent = nullptr);

    // Takes the point to show; redraws at once when the window is shown. The main window
    // calls it from the cycle, the listing steps and the UTC switch, and before show().
    void setOrbit(const OrbitView& view);
    // Draws the window again from the last view (also run each time it is shown).
    void redraw();

    const QImage& picture() const { return picture_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi() override;

    OrbitView view_;
    QImage picture_;

    QLabel* pictureLabel_;
    QLabel* apogeeLabel_;
    QLabel* perigeeLabel_;
    QLabel* altitudeLabel_;
    QLabel* apogeeMark_;  // "<A" beside the apogee end
    QLabel* perigeeMark_; // "P>" beside the perigee end
    QLabel* visibleLabel_;
    QLabel* notVisibleLabel_;
};

} // namespace orv::ui
