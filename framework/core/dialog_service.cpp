// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/dialog_service.h"

#include <QStringList>
#include <QtGlobal>

namespace {
// The default of a program without a display: nobody can answer, so every
// dialog is closed at once.
class ClosedDialogs final : public DialogService {
public:
    // The message goes to the log through qWarning, headed by ProgramTitle when no title is given.
    // The icon is ignored.
    void message(const QString &text, const QString &title, MessageIcon) override
    {
        qWarning("%s: %s", qUtf8Printable(title.isEmpty() ? ProgramTitle() : title), qUtf8Printable(text));
    }
    Answer question(const QString &, const QString &, QuestionButtons buttons) override
    {
        // Answers like a user who closes the box: Cancel when it is offered, otherwise No.
        return buttons == QuestionButtons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
    std::optional<QString> prompt(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &, int *) override { return {}; }
};

// Held in a function-local static, so the state is built on the first call to State, whichever of
// these functions makes it.
struct ServiceState {
    std::unique_ptr<DialogService> current;
    // True while the service in use is the default one (not set by a caller),
    // so that installing another default replaces it.
    bool currentIsDefault = false;
    DialogServiceFactory factory = nullptr;
};

ServiceState &State()
{
    static ServiceState state;
    return state;
}

std::unique_ptr<DialogService> MakeDefault()
{
    // An installed factory wins; ClosedDialogs is the fallback.
    if (State().factory)
        return State().factory();
    return std::make_unique<ClosedDialogs>();
}
} // namespace

DialogService &Dialogs()
{
    ServiceState &state = State();
    // The default is made lazily on the first call, so a factory installed before the first
    // Dialogs call is the one used.
    if (!state.current) {
        state.current = MakeDefault();
        state.currentIsDefault = true;
    }
    return *state.current;
}

std::unique_ptr<DialogService> SetDialogs(std::unique_ptr<DialogService> service)
{
    ServiceState &state = State();
    // A null argument asks for the default back. Marking it as default lets a later
    // SetDefaultDialogs replace it.
    const bool isDefault = !service;
    if (isDefault)
        service = MakeDefault();
    // After the swap, service holds the previous one, now owned by the caller. It is null if no
    // service had been made yet.
    std::swap(service, state.current);
    state.currentIsDefault = isDefault;
    return service;
}

void SetDefaultDialogs(DialogServiceFactory factory)
{
    ServiceState &state = State();
    // The same factory again needs nothing rebuilt.
    if (state.factory == factory)
        return;
    state.factory = factory;
    // Only a default that was already made is replaced. A service set through SetDialogs stays,
    // and none is made here if none exists yet.
    if (state.current && state.currentIsDefault)
        state.current = MakeDefault();
}

QString ProgramTitle()
{
    return QStringLiteral("Ludorine");
}

QString QtFilterFromPipes(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are read as description/pattern pairs, and an odd last part with no pattern is
    // dropped. "Text|*.txt;*.log" gives "Text (*.txt *.log)". A description that already holds '('
    // is kept as it is.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        out << description;
    }
    // A non-empty filter with no '|' passes through unchanged.
    if (out.isEmpty() && !filter.isEmpty())
        out << filter;
    return out.join(QStringLiteral(";;"));
}
