/*
 * Connects elements made from markup to the page that owns them. Setting a `connectionId` climbs
 * the contexts to the nearest `LoadedMarkup`, which queues the element while the page is being
 * built and hands it to the connector afterwards. Copies of a template made later are connected at
 * once.
 */
#include "platform/ui/Markup.h"

#include "platform/core/Errors.h"
#include "platform/ui/Window.h"

#include <QQuickItem>

namespace platform {

QQmlComponent* Markup::flyoutOf(const QObject& element) {
    // `false` keeps a mere query from creating the attached object.
    const auto* const attached = qobject_cast<Markup*>(qmlAttachedPropertiesObject<Markup>(&element, false));
    return attached ? attached->_attachedFlyout : nullptr;
}

void Markup::setConnectionId(int id) {
    _connectionId = id;
    for (QQmlContext* scope = qmlContext(parent()); scope; scope = scope->parentContext()) {
        if (auto* const markup = qobject_cast<LoadedMarkup*>(scope)) {
            reportingFailures([&] { markup->connectElement(id, parent()); });
            return;
        }
    }
}

void Markup::showAttachedFlyout() {
    reportingFailures([this] { Window::Current().showFlyout(*_attachedFlyout, *parent()); });
}

LoadedMarkup::LoadedMarkup(QQmlComponent& component, QQuickItem& host, IComponentConnector& connector)
    : QQmlContext(component.engine()), _connector(connector) {
    auto object = instantiate(component, {{"parent", QVariant::fromValue(&host)}, {"visible", false}}, this);
    // Checked while `object` still owns it, so a wrong root is destroyed when this throws.
    if (!qobject_cast<QQuickItem*>(object.get()))
        throw Error(component.url().toString() + " is not the markup of a page");
    _root.reset(static_cast<QQuickItem*>(object.release()));

    _isComplete = true;
    // Equal ids keep the order in which they were queued. An element destroyed in the meantime has
    // become null and is skipped.
    for (const auto& [id, element] : std::exchange(_waiting, {})) {
        if (element)
            _connector.Connect(id, element);
    }
}

LoadedMarkup::~LoadedMarkup() {
    // `_root` is destroyed after this body, and an element that reports during that goes to
    // `_waiting`, not to the connector.
    _isComplete = false;
}

void LoadedMarkup::connectElement(int id, QObject* element) {
    if (_isComplete)
        _connector.Connect(id, element);
    else
        _waiting.emplace(id, element);
}

std::unique_ptr<QObject> instantiate(QQmlComponent& component, const QVariantMap& properties, QQmlContext* context) {
    std::unique_ptr<QObject> object(component.isReady() ? component.createWithInitialProperties(properties, context)
                                                        : nullptr);
    if (!object)
        throw Error(component.errorString().simplified());
    return object;
}

} // namespace platform
