#pragma once

// The one stand-in a service of the program (a box, a dialog, a menu, the
// printer, the sound) may be reached through: the service asks Installed()
// and does its real work when nothing is installed; tests install one that
// answers or records. The caller keeps ownership of what it installs.
template <class Interface>
class Seam
{
public:
    static Interface* Installed() { return installed_; }
    // nullptr restores the real service.
    static void Install(Interface* seam) { installed_ = seam; }

    // Installs a seam for its own lifetime and puts the previous one back.
    class Scoped
    {
    public:
        explicit Scoped(Interface* seam)
            : previous_(Installed())
        {
            Install(seam);
        }
        ~Scoped() { Install(previous_); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        Interface* previous_;
    };

private:
    static inline Interface* installed_ = nullptr;
};
