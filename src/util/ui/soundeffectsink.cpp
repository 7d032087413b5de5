#include "util/ui/soundeffectsink.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>

SoundEffectSink::SoundEffectSink(QObject* parent)
    : QObject(parent)
{
}

// Qt loads the samples on a thread of its own; a load still running when the
// application object is gone touches Qt after it. Let every load finish first
// (local files take milliseconds; the time limit only guards a stuck one).
SoundEffectSink::~SoundEffectSink()
{
    const auto loading = [this] {
        return std::any_of(effects_.cbegin(), effects_.cend(), [](const QSoundEffect* effect) {
            return effect && effect->status() == QSoundEffect::Loading;
        });
    };
    if (!QCoreApplication::instance() || !loading())
        return;
    QEventLoop wait;
    for (QSoundEffect* effect : std::as_const(effects_)) {
        if (effect)
            connect(effect, &QSoundEffect::statusChanged, &wait, [&] {
                if (!loading())
                    wait.quit();
            });
    }
    QTimer::singleShot(2000, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

QSoundEffect* SoundEffectSink::EffectFor(const QString& filePath)
{
    const auto found = effects_.constFind(filePath);
    if (found != effects_.constEnd())
        return found.value();
    // A missing file is remembered as nullptr, so it is looked for only once.
    QSoundEffect* effect = nullptr;
    if (QFileInfo::exists(filePath)) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(filePath));
    }
    effects_.insert(filePath, effect);
    return effect;
}

void SoundEffectSink::Play(const QString& /*waveName*/, const QString& filePath)
{
    QSoundEffect* effect = EffectFor(filePath);
    if (!effect || effect->status() == QSoundEffect::Error)
        return;
    // The next cue of the same sound cuts the last one short.
    effect->stop();
    effect->play();
}
