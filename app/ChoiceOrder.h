#pragma once

namespace TunevaleUWP {

/// Lets the listener's last choice of a station win, on whichever page it was made and however long an earlier one
/// waits for its logo. The container holds the one instance.
class ChoiceOrder {
public:
    class Choice {
    public:
        explicit Choice(const ChoiceOrder& order) : _order(order), _number(order._latest) {}

        bool isOvertaken() const { return _number != _order._latest; }

    private:
        const ChoiceOrder& _order;
        unsigned _number;
    };

    /// Overtakes every choice made before.
    Choice choose() {
        ++_latest;
        return Choice(*this);
    }

private:
    unsigned _latest = 0;
};

} // namespace TunevaleUWP
