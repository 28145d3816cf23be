#pragma once

#include <QPointF>

#include <optional>
#include <utility>

class QEvent;
class QKeyEvent;
class QPointerEvent;

namespace platform {

/// Makes one gesture do one thing. A button may bring up a dialog, a menu, a page or a list, here or in another
/// program, and neither the rest of a double click or double tap nor the repeats of a held key are meant for that.
///
/// A button that is meant to be pressed in quick succession says so with the property `takesEveryPress`.
class GestureGuard {
public:
    /// Has to see every event of the window before the controls do. True for one that they are not to get.
    bool holdsBack(const QEvent& event);

private:
    struct Press {
        QPointF position;
        quint64 time;
        /// None for a finger.
        Qt::MouseButton button;

        bool repeats(const Press& earlier) const;
    };

    bool onKey(const QKeyEvent& key);
    void onPress(const Press& press);
    bool onRelease(const QPointerEvent& release);

    /// The key, and when.
    std::pair<int, quint64> _lastKeyRelease;
    std::optional<Press> _lastPress;
    /// Whether the gesture that the last press belongs to has done its one thing.
    bool _hasActed = false;
    /// From a press that is held back until its release.
    bool _isHolding = false;
};

} // namespace platform
