/*
 * Gives page code typed handles on objects that the markup created. Accessors reach properties and
 * signals by name through `get`, `set` and `subscribe`, so a wrong name shows only at run time.
 * The methods are const because they change the element and not the handle.
 */
#include "platform/ui/Elements.h"

#include "platform/core/Errors.h"
#include "platform/ui/ItemsSource.h"
#include "platform/ui/Markup.h"
#include "platform/ui/SignalRelay.h"
#include "platform/ui/Window.h"

namespace platform {

QObject& FrameworkElement::element() const {
    if (!_element)
        throw Error("the element is not connected to the markup");
    return *_element;
}

void FrameworkElement::setVisibility(Visibility visibility) const {
    set("visible", visibility == Visibility::Visible);
}

double FrameworkElement::Height() const {
    return get("height").toDouble();
}

void FrameworkElement::setWidth(double width) const {
    set("width", width);
}

void FrameworkElement::onTapped(Handler handler) const {
    subscribe("tapped()", std::move(handler));
}

void FrameworkElement::onRightTapped(Handler handler) const {
    subscribe("rightTapped()", std::move(handler));
}

// Unlike `set`, this does not report an unknown property: Qt returns an invalid QVariant, which
// the callers convert to 0 or an empty string.
QVariant FrameworkElement::get(const char* property) const {
    return element().property(property);
}

void FrameworkElement::set(const char* property, const QVariant& value) const {
    // Qt returns false for a property that the class does not declare and for a value that it
    // cannot convert.
    if (!element().setProperty(property, value))
        throw Error(QString("%1 does not take the property %2").arg(element().metaObject()->className(), property));
}

void FrameworkElement::subscribe(const char* signal, Handler handler) const {
    // The lambda keeps a copy of the handle, so the wrapper that subscribed need not outlive this
    // call. The copy is a plain `FrameworkElement`, whatever the derived type was.
    QObject::connect(SignalRelay::of(&element(), signal), &SignalRelay::fired,
                     [sender = *this, handler = std::move(handler)] { handler(sender); });
}

QVariant FrameworkElement::dataContext() const {
    // The search starts at the element itself and climbs the QObject parents, so the nearest valid
    // context hides those further out.
    for (const QObject* holder = &element(); holder; holder = holder->parent()) {
        if (QVariant context = holder->property("dataContext"); context.isValid())
            return context;
    }
    return {};
}

void Button::setContent(const QString& caption) const {
    set("text", caption);
}

void Button::onClick(Handler handler) const {
    subscribe("clicked()", std::move(handler));
}

void ToggleSwitch::onToggled(Handler handler) const {
    subscribe("toggled()", std::move(handler));
}

double Slider::Value() const {
    return get("value").toDouble();
}

void Slider::setValue(double value) const {
    set("value", value);
}

void Slider::onValueChanged(std::function<void(double)> handler) const {
    // The relayed signal brings no value, so the slider is read when it fires. The captured copy
    // keeps the type `Slider`, which the handler's argument has lost.
    subscribe("valueChanged()",
              [self = *this, handler = std::move(handler)](const FrameworkElement&) { handler(self.Value()); });
}

QString TextBlock::Text() const {
    return get("text").toString();
}

void TextBlock::setText(const QString& text) const {
    set("text", text);
}

void Notice::Show(const QString& text) const {
    QMetaObject::invokeMethod(&element(), "show", Q_ARG(QString, text));
}

void Image::setSource(const BitmapImage& source) const {
    set("source", QVariant::fromValue(source));
}

void Pivot::setSelectedIndex(int index) const {
    // An index out of range leaves the selection as it is: with 3 items, 0 to 2 are accepted,
    // while -1 and 3 are ignored.
    if (index >= 0 && index < get("count").toInt())
        set("selectedIndex", index);
}

void Pivot::RemoveAt(int index) const {
    QMetaObject::invokeMethod(&element(), "removeAt", Q_ARG(int, index));
}

int ListView::SelectedIndex() const {
    return get("selectedIndex").toInt();
}

void ListView::setSelectedIndex(int index) const {
    set("selectedIndex", index);
}

// The element takes ownership by becoming the model's parent. That happens before `release()`, so
// the model still has an owner if `set` throws. Null clears the list.
void ListView::setItems(std::unique_ptr<QAbstractItemModel> items) const {
    auto* const previous = get("model").value<QAbstractItemModel*>();
    if (items)
        items->setParent(&element());
    set("model", QVariant::fromValue<QObject*>(items.release()));
    // Only a model that this element owns is deleted, and only once its successor is in place.
    // `deleteLater` spares code further up the call stack that may still be using it.
    if (previous && previous->parent() == &element())
        previous->deleteLater();
}

void ListView::onSelectionChanged(Handler handler) const {
    subscribe("selectedIndexChanged()", std::move(handler));
}

QVariant ListView::selectedItem() const {
    const auto* const items = get("model").value<QAbstractItemModel*>();
    // A row outside the model, such as -1, gives an invalid index, and its data is an invalid
    // QVariant, the same result as without a model.
    return items ? items->index(SelectedIndex(), 0).data(dataContextRole) : QVariant();
}

std::optional<FlyoutBase> FlyoutBase::GetAttachedFlyout(const FrameworkElement& element) {
    QQmlComponent* const markup = Markup::flyoutOf(element.element());
    return markup ? std::optional(FlyoutBase(markup)) : std::nullopt;
}

void FlyoutBase::ShowAt(const FrameworkElement& element) const {
    Window::Current().showFlyout(*qobject_cast<QQmlComponent*>(_markup), element.element());
}

} // namespace platform
