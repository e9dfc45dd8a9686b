#pragma once
// The message boxes of the program.
#include <QString>

class QWidget;

namespace kardo::ui {

// Message boxes: one text and an OK button, modal for the user. Tests put a
// recording sink in place of the real boxes.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // An input fault or a notice ("Choisir une Ligne").
    virtual void message(QWidget* parent, const QString& text) = 0;
    // A failure of the file system, the printer or a calculation.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A question answered by "Oui" (true) or "Non" (false), modal for the
    // user.
    virtual bool question(QWidget* parent, const QString& text) = 0;
};

class BoxMessageSink : public MessageSink {
public:
    void message(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;
};

}  // namespace kardo::ui
