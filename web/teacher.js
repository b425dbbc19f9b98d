// The teacher's page: the one activity that its address hands over.
import { Tarovin } from './tarovin.js';
import { takeQueryValue } from './platform/page.js';

const handOver = takeQueryValue('activity') ?? '';
const player = Tarovin.start(document.getElementById('player'), { entry: 'teacher' });

// The app calls this when it is ready for its activity.
window.ChamaJson = () => player.send('TeacherWebGL', 'LoadWebGL', handOver);
