// The game's four clips through the Web Audio API, served as MP3 and decoded by the browser;
// how long a waiting play holds the day is the module's (the WAVE files' lengths, exactly), so
// nothing here holds the day. The clips are fetched after the first window: one that has not
// come yet plays as a missing one does, silent and holding nothing. Browsers let sound start
// only after a click or a key: until then a clip plays silently, and the day goes on exactly
// the same.
export const clipNames = ["phone", "carbeep", "ding", "tada"];

const fileOf = name => `sounds/${name}.mp3`;

export class Sound {
    constructor() {
        this.clips = new Map();  // name -> AudioBuffer
        this.context = null;
        this.output = null;
        this.muted = false;
        this.played = [];  // every play the rules asked for: {clip, at, heard, holds}
        this.ready = new Map();  // name -> a source of the clip made ahead, not yet started
    }

    // A clip's source made ahead, while the page is idle: a node plays once, and making and
    // connecting one costs more than starting it, so a play in a tick only starts it.
    prepareLater(name) {
        const idle = window.requestIdleCallback ?? (f => setTimeout(f, 0));
        idle(() => {
            const clip = this.clips.get(name);
            if (!clip || !this.context || this.ready.has(name)) return;
            const source = this.context.createBufferSource();
            source.buffer = clip;
            source.connect(this.output);
            this.ready.set(name, source);
        });
    }

    static fetchClips() {
        return new Map(clipNames.map(name => [name, fetch(fileOf(name)).then(async response => {
            if (!response.ok) throw new Error(`HTTP ${response.status}`);
            return response.arrayBuffer();
        })]));
    }

    // Decodes each clip as it comes and tells the rules it is there; a missing or unreadable
    // clip stays silent.
    async load(game, fetched) {
        const Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
        await Promise.all(clipNames.map(async name => {
            try {
                const bytes = await fetched.get(name);
                if (!Offline) throw new Error("this browser plays no sound");
                const buffer = await new Promise((resolve, reject) =>
                    new Offline(1, 1, 44100).decodeAudioData(bytes, resolve, () => reject(new Error("not a clip the browser can play"))));
                if (!game.clipArrived(name)) throw new Error("not a clip of the game");
                this.clips.set(name, buffer);
                this.prepareLater(name);
            } catch (error) {
                console.warn(`Crustopolis: the sound ${fileOf(name)} could not be loaded (${error.message}); the game plays without it.`);
            }
        }));
    }

    // Called on every tap, click or key: the browser now lets the page make sound. A context
    // the browser suspended (a page that was hidden, a gesture it did not count) is resumed.
    unlock() {
        if (this.context) {
            this.resume();
            return;
        }
        const AudioContext = window.AudioContext || window.webkitAudioContext;
        if (!AudioContext) return;
        this.context = new AudioContext();
        this.output = this.context.createGain();
        this.output.gain.value = this.muted ? 0 : 1;
        this.output.connect(this.context.destination);
        for (const name of this.clips.keys()) this.prepareLater(name);
    }

    resume() {
        if (this.context && this.context.state !== "running") this.context.resume().catch(() => {});
    }

    // holds: how long the rules hold the day for this play, when it waits.
    play(name, holds) {
        const entry = { clip: name, at: performance.now(), heard: false, holds };
        this.played.push(entry);
        const clip = this.clips.get(name);
        if (!clip || !this.context) return;
        let source = this.ready.get(name);
        this.ready.delete(name);
        if (!source) {
            source = this.context.createBufferSource();
            source.buffer = clip;
            source.connect(this.output);
        }
        source.start();
        entry.heard = true;
        this.prepareLater(name);
    }

    toggleMute() {
        this.muted = !this.muted;
        if (this.output) this.output.gain.value = this.muted ? 0 : 1;
        return this.muted;
    }
}
