#include "util/ui/soundeffectsink.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SoundEffectSink::SoundEffectSink(QObject* parent)
    : QObject(parent)
{
}

SoundEffectSink::~SoundEffectSink() = default;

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

void SoundEffectSink::Play(const QString& waveName, const QString& filePath)
{
    QSoundEffect* effect = EffectFor(filePath);
    if (!effect || effect->status() == QSoundEffect::Error)
        return;
    // The next cue of the same sound cuts the last one short.
    effect->stop();
    effect->play();
}
