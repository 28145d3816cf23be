#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>

class QQuickItem;

namespace platform {

class IComponentConnector {
public:
    virtual ~IComponentConnector() = default;

    /// Called once for each element that carries a `Markup.connectionId`; for those of a template, once for each copy.
    virtual void Connect(int connectionId, QObject* target) = 0;
};

class IComponentConnector2 {
public:
    virtual ~IComponentConnector2() = default;

    virtual IComponentConnector* GetBindingConnector(int connectionId, QObject* target) = 0;
};

/// The attached properties through which markup reaches its page.
class Markup : public QObject {
    Q_OBJECT
    Q_PROPERTY(int connectionId READ connectionId WRITE setConnectionId)
    Q_PROPERTY(QQmlComponent* attachedFlyout MEMBER _attachedFlyout)
    QML_ELEMENT
    QML_UNCREATABLE("Markup is only attached")
    QML_ATTACHED(platform::Markup)

public:
    static Markup* qmlAttachedProperties(QObject* element) { return new Markup(element); }
    static QQmlComponent* flyoutOf(const QObject& element);

    int connectionId() const { return _connectionId; }
    void setConnectionId(int id);
    /// For a control that has a menu of its own, with no page to show it.
    Q_INVOKABLE void showAttachedFlyout();

private:
    using QObject::QObject;

    int _connectionId = 0;
    QQmlComponent* _attachedFlyout = nullptr;
};

/// The elements of one page, and the scope in which they find the page's connector.
class LoadedMarkup : public QQmlContext {
    Q_OBJECT

public:
    /// Creates the elements inside `host`, hidden, and connects them in the order of their ids.
    LoadedMarkup(QQmlComponent& component, QQuickItem& host, IComponentConnector& connector);
    ~LoadedMarkup() override;

    QQuickItem& root() const { return *_root; }
    void connectElement(int id, QObject* element);

private:
    IComponentConnector& _connector;
    /// While the markup is being built its elements are not fit to be handed out.
    std::multimap<int, QPointer<QObject>> _waiting;
    bool _isComplete = false;
    std::unique_ptr<QQuickItem> _root;
};

/// Creates an object from markup, giving it `properties` before its bindings are evaluated. Throws the markup's errors.
std::unique_ptr<QObject> instantiate(QQmlComponent& component, const QVariantMap& properties = {},
                                     QQmlContext* context = nullptr);

} // namespace platform
