#pragma once

#include <QCoroTask>
#include <QString>

namespace TunevaleUWP {

/// Everything that the application tells the listener.
namespace Messages {

constexpr auto added = "Станция успешно добавлена в избранное!";
constexpr auto notAdded = "Станция не добавлена!";
constexpr auto alreadyFavourite = "Станция уже в избранном!";
constexpr auto removed = "Станция успешно удалена из списка избранных станций!";
constexpr auto notRemoved = "Возникла ошибка при удалении станции из списка избранных станций. Попробуйте еще раз.";
constexpr auto addToFavouritesFirst = "Добавьте станцию в список избранных!";
constexpr auto updated = "Станция успешно обновлена!";
constexpr auto notUpdated = "Станция не обновлена!";

constexpr auto confirmClearing = "Хотите очистить избранное?";
constexpr auto yes = "Да";
constexpr auto cancel = "Отмена";
constexpr auto cleared = "Список избранных станций успешно удален!";
constexpr auto notCleared = "Не удалось удалить список избранных станций!";

constexpr auto errorList = "Список ошибок:";
constexpr auto requiredFieldsLine = "\n - заполните обязательные поля;";
constexpr auto linkFormatLine = "\n - сайт или одна из ссылок имеют неправильный формат;";

constexpr auto stationNotOpened = "Не удалось открыть станцию";
constexpr auto pictureNotOpened = "Не удалось открыть изображение";

} // namespace Messages

/// Shows a message under the application's name, and ends when the listener has closed it.
QCoro::Task<> showMessage(QString text);

/// Waits for `steps`, and shows `failureMessage` when any of them fails.
QCoro::Task<> orShowMessage(QCoro::Task<> steps, QString failureMessage);

} // namespace TunevaleUWP
