// The program's sound player, a module of its own: the platform loads it
// when the first sound is played, so Qt Multimedia and the audio libraries
// it brings are neither loaded nor started before then.
#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <map>

extern "C" {

// Plays the sound file at `path` (UTF-8). Each file is decoded when it is
// first played and kept for its next plays. The answer: 1 when it plays,
// 0 while it is still being decoded (it plays once it is), -1 when it
// cannot be played (no such file, or no sound in it).
__attribute__((visibility("default"))) int kestrix_play_sound(const char* path)
{
    // Owned by the application; gone with it.
    static std::map<QString, QPointer<QSoundEffect>> sounds;
    if (!path || !QCoreApplication::instance()) return -1;
    const QString file = QString::fromUtf8(path);
    QPointer<QSoundEffect>& effect = sounds[file];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(file));
    }
    effect->play();
    switch (effect->status()) {
    case QSoundEffect::Ready: return 1;
    case QSoundEffect::Loading: return 0;
    default: return -1;  // a file that failed to decode is left without a source (Null)
    }
}

}
