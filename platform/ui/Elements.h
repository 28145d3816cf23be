#pragma once

#include "platform/imaging/BitmapImage.h"
#include "platform/ui/Visibility.h"

#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>

class QAbstractItemModel;

namespace platform {

/// A typed handle on an element of the markup. It is empty until the markup connects it, and throws when used so.
class FrameworkElement {
public:
    using Handler = std::function<void(FrameworkElement sender)>;

    FrameworkElement() = default;
    explicit FrameworkElement(QObject* element) : _element(element) {}

    QObject& element() const;

    void setVisibility(Visibility visibility) const;
    double Height() const;
    double ActualHeight() const { return Height(); }
    void setWidth(double width) const;

    /// The record that this element, or the list row around it, shows; null when that is not a `T`.
    template <class T>
    std::shared_ptr<const T> DataContext() const {
        return dataContext().value<std::shared_ptr<const T>>();
    }

    void onTapped(Handler handler) const;
    void onRightTapped(Handler handler) const;

protected:
    QVariant get(const char* property) const;
    void set(const char* property, const QVariant& value) const;
    void subscribe(const char* signal, Handler handler) const;

private:
    QVariant dataContext() const;

    QPointer<QObject> _element;
};

using Ellipse = FrameworkElement;
using Grid = FrameworkElement;
using ProgressRing = FrameworkElement;
using StackPanel = FrameworkElement;

class Button : public FrameworkElement {
public:
    using FrameworkElement::FrameworkElement;

    void setContent(const QString& caption) const;
    void onClick(Handler handler) const;
};

using AppBarButton = Button;
using MenuFlyoutItem = Button;

class ToggleSwitch : public FrameworkElement {
public:
    using FrameworkElement::FrameworkElement;

    /// Raised after the switch has written its new state through its binding.
    void onToggled(Handler handler) const;
};

class Slider : public FrameworkElement {
public:
    using FrameworkElement::FrameworkElement;

    double Value() const;
    void setValue(double value) const;
    void onValueChanged(std::function<void(double newValue)> handler) const;
};

class TextBlock : public FrameworkElement {
public:
    using FrameworkElement::FrameworkElement;

    QString Text() const;
    void setText(const QString& text) const;
};

using TextBox = TextBlock;

/// A line that shows for a few seconds without taking the focus.
class Notice : public FrameworkElement {
public:
    using FrameworkElement::FrameworkElement;

    void Show(const QString& text) const;
};

class Image : public FrameworkElement {
public:
    using FrameworkElement::FrameworkElement;

    void setSource(const BitmapImage& source) const;
};

class Pivot : public FrameworkElement {
public:
    using FrameworkElement::FrameworkElement;

    /// Ignores an index that no item has.
    void setSelectedIndex(int index) const;
    void RemoveAt(int index) const;
};

class ListView : public FrameworkElement {
public:
    using FrameworkElement::FrameworkElement;

    /// -1 when nothing is selected. Moving the keyboard focus selects nothing.
    int SelectedIndex() const;
    void setSelectedIndex(int index) const;

    template <class T>
    std::shared_ptr<const T> SelectedItem() const {
        return selectedItem().value<std::shared_ptr<const T>>();
    }

    /// Null empties the list.
    void setItems(std::unique_ptr<QAbstractItemModel> items) const;
    void onSelectionChanged(Handler handler) const;

private:
    QVariant selectedItem() const;
};

/// The menu that the markup attaches to an element with `Markup.attachedFlyout`.
class FlyoutBase {
public:
    static std::optional<FlyoutBase> GetAttachedFlyout(const FrameworkElement& element);

    void ShowAt(const FrameworkElement& element) const;

private:
    explicit FlyoutBase(QObject* markup) : _markup(markup) {}

    QObject* _markup;
};

} // namespace platform
